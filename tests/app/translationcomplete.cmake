# Fails when the translation TS has entries left unfinished or untranslated:
# lrelease counts them.
#   cmake -DLRELEASE=... -DTS=....ts -DQM=out.qm -P translationcomplete.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed (${status})")
endif()
if(NOT out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)")
  message(FATAL_ERROR "the translation has unfinished entries")
endif()
if(out MATCHES "Ignored" OR err MATCHES "Ignored")
  message(FATAL_ERROR "the translation has untranslated entries")
endif()
