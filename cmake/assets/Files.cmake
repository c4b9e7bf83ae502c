# assets/files/<path> is copied to <path>.

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR}/files ${ASSET_SOURCE_DIR}/files/*)
foreach(file IN LISTS files)
    set(source ${ASSET_SOURCE_DIR}/files/${file})
    add_asset(OUTPUT ${file} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT_DIR}/${file} DEPENDS ${source})
endforeach()
