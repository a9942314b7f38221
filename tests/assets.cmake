# The painted pictures: sizes, seams and coverage of what the build wrote into
# DATA/ and PIC/, and a check that the generator is deterministic.
if(TARGET tarvo_pictures_lib)
  add_executable(PicturesTest ${CMAKE_CURRENT_SOURCE_DIR}/assets/PicturesTest.cpp)
  set_target_properties(PicturesTest PROPERTIES AUTOMOC ON)
  target_link_libraries(PicturesTest PRIVATE tarvo_pictures_lib Qt6::Test)
  target_compile_definitions(PicturesTest PRIVATE
    TARVO_BUILD_DIR="${CMAKE_BINARY_DIR}"
    TARVO_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  # The pictures must be painted before the test looks at them.
  add_dependencies(PicturesTest pictures)
  add_test(NAME PicturesTest COMMAND PicturesTest)
  set_tests_properties(PicturesTest PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS assets)

  # Text over the painted pictures reads: the colours come from the program.
  add_executable(ContrastTest ${CMAKE_CURRENT_SOURCE_DIR}/assets/ContrastTest.cpp)
  set_target_properties(ContrastTest PROPERTIES AUTOMOC ON)
  target_link_libraries(ContrastTest PRIVATE tarvo_pictures_lib tarvo_gui Qt6::Test)
  add_test(NAME ContrastTest COMMAND ContrastTest)
  set_tests_properties(ContrastTest PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS assets)

  add_test(NAME PicturesDeterminism
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:tarvo_pictures> -DSOURCE=${CMAKE_SOURCE_DIR}/data
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/pictures-determinism -P ${CMAKE_CURRENT_SOURCE_DIR}/assets/Determinism.cmake)
  set_tests_properties(PicturesDeterminism PROPERTIES TIMEOUT 120 LABELS "assets;slow")
endif()
