"""Exports the shipped recipes with tarvo-cli and validates the JSON against
the published schema; also checks that the schema refuses a broken file."""
import json
import subprocess
import sys

import jsonschema

cli, data_dir, schema_path = sys.argv[1:4]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

exported = subprocess.run([cli, "export", "--data", data_dir], check=True, capture_output=True).stdout
document = json.loads(exported.decode("utf-8"))
errors = list(validator.iter_errors(document))
for e in errors[:10]:
    print(f"{list(e.absolute_path)}: {e.message}")
if errors:
    sys.exit(f"{len(errors)} schema errors in the export of {len(document['recipes'])} recipes")
if len(document["recipes"]) < 100:
    sys.exit("the export holds too few recipes to be the shipped data")

broken = json.loads(exported.decode("utf-8"))
broken["recipes"][0]["ingredients"] = broken["recipes"][0]["ingredients"] * 21
broken["recipes"][1]["rating"] = 7
broken["recipes"][2]["colour"] = "red"
if len(list(validator.iter_errors(broken))) != 3:
    sys.exit("the schema did not refuse exactly the three faults")
print(f"{len(document['recipes'])} recipes validate")
