# The `assets` target turns the sources in assets/ into the files that the game loads.
# Each kind of asset has its rules in cmake/assets/; docs/making-assets.md describes the sources.

set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT_DIR ${PROJECT_BINARY_DIR}/assets)
set(ASSET_WORK_DIR ${PROJECT_BINARY_DIR}/asset-work) # for what is made on the way and not shipped
set(ASSET_TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)
file(GLOB ASSET_ART_MODULES ${ASSET_TOOLS_DIR}/art/*.py)
file(MAKE_DIRECTORY ${ASSET_WORK_DIR})

find_program(ASSET_PYTHON python3 HINTS /usr/bin REQUIRED)

# add_asset(OUTPUT <file>... {TOOL <script> <argument>... | COMMAND <word>...} DEPENDS <file>... [DEPFILE <file>])
#
# Adds a rule to the `assets` target. A relative OUTPUT lies in ASSET_OUTPUT_DIR; its folder is made.
# TOOL runs a Python script of tools/, and runs it again when the script changes.
function(add_asset)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "DEPFILE" "OUTPUT;TOOL;COMMAND;DEPENDS")
    set(outputs)
    foreach(output IN LISTS arg_OUTPUT)
        cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${ASSET_OUTPUT_DIR})
        list(APPEND outputs ${output})
    endforeach()
    if(arg_TOOL)
        list(POP_FRONT arg_TOOL script)
        set(arg_COMMAND ${ASSET_PYTHON} -X pycache_prefix=${ASSET_WORK_DIR}/python
            ${ASSET_TOOLS_DIR}/${script} ${arg_TOOL})
        list(APPEND arg_DEPENDS ${ASSET_TOOLS_DIR}/${script})
    endif()
    set(depfile)
    if(arg_DEPFILE)
        set(depfile DEPFILE ${arg_DEPFILE})
    endif()
    list(GET arg_OUTPUT 0 name)
    # Ninja makes the outputs' folders before it runs a rule.
    add_custom_command(OUTPUT ${outputs} COMMAND ${arg_COMMAND} DEPENDS ${arg_DEPENDS} ${depfile}
        COMMENT "Making ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY ASSET_OUTPUTS ${outputs})
endfunction()

file(GLOB rule_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake)
foreach(rule_file IN LISTS rule_files)
    block()
        include(${rule_file})
    endblock()
endforeach()

get_property(asset_outputs GLOBAL PROPERTY ASSET_OUTPUTS)
add_custom_target(assets ALL DEPENDS ${asset_outputs})
