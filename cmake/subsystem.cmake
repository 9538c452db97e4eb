# Makes two libraries of the folder src/<name>: <name>_ui of the files in its ui/ folders, and <name> of the
# rest, its rules. Only the first may link Qt Widgets. ABOVE names the subsystem that this one builds on.
function(add_subsystem name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ABOVE" "LINK;LINK_UI")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${name}/*.cpp ${name}/*.h)
    set(${name}_files ${files})
    set(${name}_ui_files ${files})
    list(FILTER ${name}_files EXCLUDE REGEX "/ui/")
    list(FILTER ${name}_ui_files INCLUDE REGEX "/ui/")

    foreach(target ${name} ${name}_ui)
        add_library(${target} STATIC ${${target}_files})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        # moc need not wait for the libraries above, so all subsystems compile side by side.
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        # By itself, moc overlooks a header that is new to a target.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endforeach()

    target_link_libraries(${name} PUBLIC ${ARG_ABOVE} ${ARG_LINK})
    target_link_libraries(${name}_ui PUBLIC ${name} $<$<BOOL:${ARG_ABOVE}>:${ARG_ABOVE}_ui> ${ARG_LINK_UI})
    use_precompiled_headers(${name} rule_headers)
    use_precompiled_headers(${name}_ui window_headers)
endfunction()
