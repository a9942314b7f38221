# Benchmarks of the main window; they need Qt and the shipped data.
file(GLOB TARVO_GUI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp)
foreach(src IN LISTS TARVO_GUI_BENCH_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE tarvo_gui benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE TARVO_PROGRAM_DIR="${TARVO_PROGRAM_DIR}")
endforeach()

# The minimal Qt Widgets program the start-up benchmark compares the program
# with; it links Qt Widgets alone.
add_executable(bench_minimal_list ${CMAKE_CURRENT_SOURCE_DIR}/minimal/MinimalList.cpp)
target_link_libraries(bench_minimal_list PRIVATE Qt6::Widgets)
if(TARGET bench_MainWindowBench)
  add_dependencies(bench_MainWindowBench bench_minimal_list)
  target_compile_definitions(bench_MainWindowBench PRIVATE
    TARVO_MINIMAL_PROGRAM="$<TARGET_FILE:bench_minimal_list>")
endif()
