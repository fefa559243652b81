# Runs gen_tables on bad data and passes when it refuses: a non-zero exit, a
# message matching MESSAGE on stderr, and no output file.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${TOOL} ${KIND} ${INPUT} ${LANGUAGES} ${OUTPUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "gen_tables accepted ${INPUT}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "gen_tables said: ${err}expected: ${MESSAGE}")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "gen_tables wrote ${OUTPUT} although it failed")
endif()
