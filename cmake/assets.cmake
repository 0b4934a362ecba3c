# Bakes the asset sources under assets/ into ${VARNHOLT_ASSET_DIR}.
set(VARNHOLT_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets)
