# assets/pictures/<path>.svg becomes <path>.png.
# <path>.jpeg.svg becomes <path>.jpeg, with PNG data all the same: the engine goes by a file's content.
# The drawings in assets/pictures/<path>.sheet/ become the sprite sheet <path>.png and <path>.plist.

set(root ${ASSET_SOURCE_DIR}/pictures)

function(add_picture path source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OUTPUT;DEPENDS")
    string(MAKE_C_IDENTIFIER ${path} name)
    set(depfile ${ASSET_WORK_DIR}/${name}.d)
    if(NOT path MATCHES "\\.jpeg$")
        string(APPEND path .png)
    endif()
    add_asset(OUTPUT ${path} ${arg_OUTPUT}
        TOOL make_picture.py ${source} ${ASSET_OUTPUT_DIR}/${path} --depfile ${depfile}
        DEPENDS ${arg_DEPENDS} ${ASSET_ART_MODULES}
        DEPFILE ${depfile})
endfunction()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.svg)
set(sheets)
foreach(drawing IN LISTS drawings)
    if(drawing MATCHES "^(.*)\\.sheet/[^/]*$")
        list(APPEND sheets ${CMAKE_MATCH_1})
    else()
        cmake_path(REMOVE_EXTENSION drawing LAST_ONLY OUTPUT_VARIABLE path)
        add_picture(${path} ${root}/${drawing} DEPENDS ${root}/${drawing})
    endif()
endforeach()

list(REMOVE_DUPLICATES sheets)
foreach(path IN LISTS sheets)
    file(GLOB frames ${root}/${path}.sheet/*.svg)
    # The folder is listed too, so that removing a frame remakes the sheet.
    add_picture(${path} ${root}/${path}.sheet OUTPUT ${path}.plist DEPENDS ${frames} ${root}/${path}.sheet)
endforeach()
