# Generates every model description directly under assets/models/ (rigs live in assets/models/rigs/)
# into the build tree's assets/models/ folder, where the model library looks for generated models.
file(GLOB model_descriptions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/models/*.json)
file(GLOB_RECURSE model_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/models/*.json)
set(generated_models ${CMAKE_BINARY_DIR}/assets/models)
if(NOT model_descriptions)
  return()
endif()
add_custom_command(
  OUTPUT ${generated_models}/.generated
  COMMAND model-gen --out ${generated_models} ${model_descriptions}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated_models}/.generated
  DEPENDS model-gen ${model_sources}
  COMMENT "Generating models"
  VERBATIM)
add_custom_target(models ALL DEPENDS ${generated_models}/.generated)
# The executable's test scenes show the generated models.
if(TARGET ironpact)
  add_dependencies(ironpact models)
endif()
