# tarvo-cli run as a user would: exit codes, the shipped data through export
# and import, reading while the tables are held, imports killed half-way, and
# the exported JSON checked against the published schema.
file(GLOB TARVO_CLI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*.cpp)
add_executable(cli_tests ${TARVO_CLI_TEST_SOURCES})
target_link_libraries(cli_tests PRIVATE tarvo_cli GTest::gtest GTest::gtest_main)
add_dependencies(cli_tests tarvo-cli tarvo_data)
target_compile_definitions(cli_tests PRIVATE
  TARVO_CLI="$<TARGET_FILE:tarvo-cli>"
  TARVO_SHIPPED_DATA_DIR="${TARVO_DATA_DIR}/")
gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS data)

add_test(NAME cli_export_matches_schema
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/cli/validate_export.py
          $<TARGET_FILE:tarvo-cli> ${TARVO_DATA_DIR} ${CMAKE_SOURCE_DIR}/docs/recipe-format.schema.json)
set_tests_properties(cli_export_matches_schema PROPERTIES LABELS data)
