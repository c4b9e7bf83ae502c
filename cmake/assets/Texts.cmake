# assets/text/<language>.json becomes <language>.lproj/Localizable.json.
# A table other than the English one lists only the texts in which it differs.

set(english ${ASSET_SOURCE_DIR}/text/en.json)
file(GLOB tables CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/text/*.json)
foreach(table IN LISTS tables)
    cmake_path(GET table STEM language)
    set(output ${ASSET_OUTPUT_DIR}/${language}.lproj/Localizable.json)
    add_asset(OUTPUT ${output} TOOL make_text_table.py ${english} ${table} ${output} DEPENDS ${english} ${table})
endforeach()
