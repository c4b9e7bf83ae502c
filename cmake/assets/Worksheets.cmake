# Each member of assets/worksheets.json becomes pages/printables/<name>.pdf.

set(source ${ASSET_SOURCE_DIR}/worksheets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
file(READ ${source} sheets)
string(JSON count LENGTH "${sheets}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name MEMBER "${sheets}" ${index})
    set(output ${ASSET_OUTPUT_DIR}/pages/printables/${name}.pdf)
    add_asset(OUTPUT ${output} TOOL make_worksheet.py ${source} ${name} ${output} DEPENDS ${source} ${ASSET_ART_MODULES})
endforeach()
