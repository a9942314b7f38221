# The shipped database: consistency of the built tables in the data directory,
# and the builder's fault reports on the small source sets in data/databuilder.
file(GLOB TARVO_SHIPPED_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/shipped/*.cpp)
add_executable(data_tests ${TARVO_SHIPPED_TEST_SOURCES})
target_link_libraries(data_tests PRIVATE tarvo_core GTest::gtest GTest::gtest_main)
add_dependencies(data_tests tarvo_data)
target_compile_definitions(data_tests PRIVATE
  TARVO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
  TARVO_BUILD_DIR="${CMAKE_BINARY_DIR}"
  TARVO_SHIPPED_DATA_DIR="${TARVO_DATA_DIR}"
  TARVO_DATABUILDER="$<TARGET_FILE:tarvo_databuilder>")
gtest_discover_tests(data_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS data)
