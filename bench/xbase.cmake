# The table engine benchmark compares a scan with dbfread run from here.
target_compile_definitions(bench_xbase PRIVATE TARVO_BENCH_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
