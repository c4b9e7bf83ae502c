# The seed of the player database, from the SQL in assets/database/.
file(GLOB scripts CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/database/*.sql)
set(seed ${ASSET_OUTPUT_DIR}/Game-Assets/db/vantorel-db.sqlite)
add_asset(OUTPUT ${seed} TOOL make_database.py ${seed} ${scripts} DEPENDS ${scripts} ${ASSET_ART_MODULES})
