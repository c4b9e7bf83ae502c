# Copies the typefaces from their Debian packages. assets/files/fonts/fonts.json says which of the game's font names
# each one serves, and docs/licences.md has their terms.

foreach(face Andika-Bold.ttf Andika-Regular.ttf Dosis-ExtraBold.otf wqy-microhei.ttc)
    string(MAKE_C_IDENTIFIER "FONT_${face}" source)
    find_file(${source} ${face} PATHS /usr/share/fonts REQUIRED NO_DEFAULT_PATH
        PATH_SUFFIXES truetype/andika opentype/dosis truetype/wqy)
    add_asset(OUTPUT fonts/${face}
        COMMAND ${CMAKE_COMMAND} -E copy ${${source}} ${ASSET_OUTPUT_DIR}/fonts/${face}
        DEPENDS ${${source}})
endforeach()
