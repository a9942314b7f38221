# Table engine test groups beyond the unit tests: a sanitized random-mutation
# run over the table, memo and query readers and the settings-file readers,
# and interoperability with other xBase readers and writers (python3-dbfread,
# python3-dbf).

file(GLOB TARVO_XBASE_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/xbase/*.cpp)
# The engine compares field and tag names case-blind with the core's helper.
list(APPEND TARVO_XBASE_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/src/core/text/AsciiCase.cpp)
# The settings-file readers with what they use: the file helpers and the
# text trimming of the quantities.
file(GLOB TARVO_FS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/fs/*.cpp)
set(TARVO_CONFIG_READER_SOURCES
    ${CMAKE_SOURCE_DIR}/src/core/config/Options.cpp ${CMAKE_SOURCE_DIR}/src/core/config/SavedSearches.cpp
    ${CMAKE_SOURCE_DIR}/src/core/config/CategoryLists.cpp ${CMAKE_SOURCE_DIR}/src/core/quantity/Quantity.cpp
    ${TARVO_FS_SOURCES})
add_executable(xbase_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/xbase/XbaseFuzz.cpp ${TARVO_XBASE_ENGINE_SOURCES}
               ${TARVO_CONFIG_READER_SOURCES})
target_include_directories(xbase_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(xbase_fuzz PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                       -fno-omit-frame-pointer)
target_link_options(xbase_fuzz PRIVATE -fsanitize=address,undefined)
# The short pass. A long one, kept out of ./test (files go under $TMPDIR):
#   nice build/tests/xbase_fuzz --iterations 1000000 --seed <any>
# The coverage-guided harness is built and run by hand: see XbaseLibFuzzer.cpp.
add_test(NAME xbase_fuzz COMMAND xbase_fuzz --iterations 2000 --seed 1)
set_tests_properties(xbase_fuzz PROPERTIES TIMEOUT 300 LABELS "core;slow")

add_executable(xbase_interop_tool ${CMAKE_CURRENT_SOURCE_DIR}/xbase/InteropTool.cpp)
target_link_libraries(xbase_interop_tool PRIVATE tarvo_core)
add_test(NAME xbase_interop
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xbase/interop.py $<TARGET_FILE:xbase_interop_tool>)
set_tests_properties(xbase_interop PROPERTIES TIMEOUT 120 LABELS "core;slow")
