# Runs the picture generator twice into two fresh folders and fails unless
# every file is byte for byte the same. Called with -DGENERATOR=, -DSOURCE=, -DWORK=.
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${GENERATOR} --source ${SOURCE} --data ${WORK}/${run}/DATA --pic ${WORK}/${run}/PIC --photos 40
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "generator run ${run} failed: ${result}")
  endif()
endforeach()
file(GLOB_RECURSE first RELATIVE ${WORK}/a ${WORK}/a/*)
file(GLOB_RECURSE second RELATIVE ${WORK}/b ${WORK}/b/*)
list(LENGTH first count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} files painted")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs wrote different file lists")
endif()
foreach(f IN LISTS first)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${count} files identical in both runs")
