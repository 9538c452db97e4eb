# The table of src/platform/text/pinyin_words.h, made from the word list of Debian's rime-data-pinyin-simp, which
# scripts/install-packages installs, and the kitchen's words in resources/pinyin_words.txt. The program carries
# the table, so a till needs no word list of its own.
find_file(PINYIN_WORD_LIST pinyin_simp.dict.yaml HINTS /usr/share/rime-data
    DOC "The word list with readings of rime-data-pinyin-simp")
if(NOT PINYIN_WORD_LIST)
    message(FATAL_ERROR "The pinyin word list is missing: scripts/install-packages installs it.")
endif()

add_executable(make-pinyin-words ${CMAKE_CURRENT_LIST_DIR}/make_pinyin_words.cpp)

function(add_pinyin_words target)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/pinyin_words_table.cpp)
    set(lists ${PINYIN_WORD_LIST} ${PROJECT_SOURCE_DIR}/resources/pinyin_words.txt)
    add_custom_command(OUTPUT ${table}
        COMMAND make-pinyin-words ${table} ${lists}
        DEPENDS make-pinyin-words ${lists}
        COMMENT "Making the pinyin word table" VERBATIM)
    target_sources(${target} PRIVATE ${table})
    set_source_files_properties(${table} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
