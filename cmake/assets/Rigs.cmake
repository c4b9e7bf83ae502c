# assets/rigs/<name>/ becomes <prefix><name>/<name>.json, .atlas and .png.

function(add_rig name prefix)
    set(folder ${ASSET_SOURCE_DIR}/rigs/${name})
    set(path ${prefix}${name}/${name})
    set(depfile ${ASSET_WORK_DIR}/rig_${name}.d)
    add_asset(OUTPUT ${path}.json ${path}.atlas ${path}.png
        TOOL make_rig.py ${folder} ${ASSET_OUTPUT_DIR}/${path}.json --depfile ${depfile}
        DEPENDS ${folder}/rig.py ${ASSET_ART_MODULES}
        DEPFILE ${depfile})
endfunction()

add_rig(yzupo Game-Assets/image/vantorel/)
add_rig(fire Game-Assets/image/vantorel/)
add_rig(bat "")
add_rig(gesture "")
add_rig(lightning "")
