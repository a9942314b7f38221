# The desktop files and the Debian package. The validators are quick and run
# whenever they are installed; making the package and starting it from an
# unpacked copy take longer and carry the label "slow".
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(LINTIAN lintian)
find_program(DPKG_DEB dpkg-deb)

# Runs `command` when `tool` was found, else reports the test as skipped.
function(tarvo_tool_test name tool)
  if(tool)
    add_test(NAME ${name} COMMAND ${ARGN})
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "${name}: tool not installed, skipped")
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "skipped")
  endif()
endfunction()

tarvo_tool_test(DesktopEntryValid "${DESKTOP_FILE_VALIDATE}"
  ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/tarvo.desktop)
tarvo_tool_test(AppStreamDataValid "${APPSTREAMCLI}"
  ${APPSTREAMCLI} validate --no-net --explain ${packaging_build}/${TARVO_APP_ID}.metainfo.xml)

# The package is made once into its own folder; the checks below use it.
set(deb_dir ${CMAKE_CURRENT_BINARY_DIR}/deb)
if(DPKG_DEB)
  add_test(NAME DebPackageMade
    COMMAND sh -c "rm -rf \"$0\" && \"$2\" --config \"$1\" -B \"$0\" >/dev/null && ls \"$0\"/tarvo_*.deb"
            ${deb_dir} ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_CPACK_COMMAND})
  set_tests_properties(DebPackageMade PROPERTIES FIXTURES_SETUP tarvo_deb LABELS slow TIMEOUT 900)
  tarvo_tool_test(DebPackageLintian "${LINTIAN}"
    sh -c "\"$1\" --fail-on error --tag-display-limit 0 \"$0\"/tarvo_*.deb" ${deb_dir} ${LINTIAN})
  add_test(NAME DebInstalledCopy
    COMMAND sh -c "/usr/bin/python3 \"$1\" \"$0\"/tarvo_*.deb" ${deb_dir}
            ${CMAKE_CURRENT_SOURCE_DIR}/packaging/installed_copy.py)
  set_tests_properties(DebPackageLintian DebInstalledCopy PROPERTIES
    FIXTURES_REQUIRED tarvo_deb LABELS slow TIMEOUT 600)
endif()
