# The exchange benchmarks also run on the shipped data.
target_compile_definitions(bench_Exchange PRIVATE TARVO_SHIPPED_DATA_DIR="${TARVO_DATA_DIR}/")
add_dependencies(bench_Exchange tarvo_data)
