# The maps and tilesets in assets/levels/ go to the game's levels folder, where the tilesets' pictures are built too.

set(root ${ASSET_SOURCE_DIR}/levels)
set(folder Game-Assets/image/vantorel/levels)

file(GLOB files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.tmx ${root}/*.tsx)
foreach(file IN LISTS files)
    add_asset(OUTPUT ${folder}/${file}
        TOOL make_level.py ${root}/${file} ${ASSET_OUTPUT_DIR}/${folder}/${file}
        DEPENDS ${root}/${file} ${ASSET_ART_MODULES})
endforeach()
