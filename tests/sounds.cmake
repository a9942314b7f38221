# Generated sounds, music and help pages: present, well-formed and reproducible.
set(TARVO_ASSET_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/assets/check_assets.py)

if(TARGET tarvo_sounds)
  if(TARVO_VOICE_CLIPS)
    set(voice ON)
  else()
    set(voice OFF)
  endif()
  add_test(NAME assets_sounds
    COMMAND /usr/bin/python3 ${TARVO_ASSET_CHECK} sounds ${TARVO_DATA_DIR} ${voice})
endif()

if(TARGET tarvo_music)
  add_test(NAME assets_music
    COMMAND /usr/bin/python3 ${TARVO_ASSET_CHECK} music ${TARVO_DATA_DIR}/TARVO.MID)
endif()

if(TARGET tarvo_sounds AND TARGET tarvo_music)
  add_test(NAME assets_determinism
    COMMAND /usr/bin/python3 ${TARVO_ASSET_CHECK} determinism
      $<TARGET_FILE:tarvo_soundgen> $<TARGET_FILE:tarvo_midigen> ${TARVO_DATA_DIR})
endif()

if(TARGET tarvo_help)
  add_test(NAME assets_help
    COMMAND /usr/bin/python3 ${TARVO_ASSET_CHECK} help ${TARVO_PROGRAM_DIR}/help)
endif()

foreach(check assets_sounds assets_music assets_determinism assets_help)
  if(TEST ${check})
    set_tests_properties(${check} PROPERTIES LABELS assets)
  endif()
endforeach()
