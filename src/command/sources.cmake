# Signals and their commands are headers only; they build into the protocol layer.
file(GLOB _qv_command_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.h)
target_sources(qv_core PRIVATE ${_qv_command_headers})
