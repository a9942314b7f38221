# Benchmarks of the main window; they need Qt and the shipped data.
file(GLOB TARVO_GUI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp)
foreach(src IN LISTS TARVO_GUI_BENCH_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE tarvo_gui benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE TARVO_PROGRAM_DIR="${TARVO_PROGRAM_DIR}")
endforeach()
