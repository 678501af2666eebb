# The window's English translation has every Japanese text of the forms and the code, each
# translated, and nothing else: lupdate, run over the sources into a copy of
# resources/translations/yoriyori_en.ts as a translator runs it, changes nothing.
#   cmake -DLUPDATE=... -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -P EnglishTranslationIsCurrent.cmake
set(committed ${SOURCE_DIR}/resources/translations/yoriyori_en.ts)
set(updated ${WORK_DIR}/yoriyori_en.ts)
file(COPY_FILE ${committed} ${updated})
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -source-language ja -target-language en
                        src/app src/about -ts ${updated}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
file(READ ${updated} text)
if(text MATCHES "type=\"unfinished\"")
  message(FATAL_ERROR "texts without English in ${updated}: translate them in ${committed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed} ${updated} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${committed} is not what lupdate makes of the sources (see ${updated})")
endif()
