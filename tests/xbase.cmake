# Table engine test groups beyond the unit tests: a sanitized random-mutation
# run over the table, memo and query readers, and interoperability with other
# xBase readers and writers (python3-dbfread, python3-dbf).

file(GLOB TARVO_XBASE_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/xbase/*.cpp)
add_executable(xbase_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/xbase/XbaseFuzz.cpp ${TARVO_XBASE_ENGINE_SOURCES})
target_include_directories(xbase_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(xbase_fuzz PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                       -fno-omit-frame-pointer)
target_link_options(xbase_fuzz PRIVATE -fsanitize=address,undefined)
# The short pass; a long one is: build-dir/tests/xbase_fuzz --iterations 1000000 --seed <any>
add_test(NAME xbase_fuzz COMMAND xbase_fuzz --iterations 2000 --seed 1)
set_tests_properties(xbase_fuzz PROPERTIES TIMEOUT 300)

add_executable(xbase_interop_tool ${CMAKE_CURRENT_SOURCE_DIR}/xbase/InteropTool.cpp)
target_link_libraries(xbase_interop_tool PRIVATE tarvo_core)
add_test(NAME xbase_interop
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xbase/interop.py $<TARGET_FILE:xbase_interop_tool>)
set_tests_properties(xbase_interop PROPERTIES TIMEOUT 120)
