# Generates every model description under assets/models/ (rigs, shared parts and clips live in rigs/ and
# shared/) into the build tree's assets/models/ folder, keeping its subfolder ("enemies/pistol.json"
# becomes enemies/pistol.glb), where the model library looks for generated models.
file(GLOB_RECURSE model_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/models/*.json)
set(generated_models ${CMAKE_BINARY_DIR}/assets/models)
set(model_commands)
set(model_folders)
foreach(source IN LISTS model_sources)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets/models ${source})
  get_filename_component(folder ${relative} DIRECTORY)
  if(folder STREQUAL "")
    set(folder ".")
  endif()
  if(NOT folder MATCHES "^(rigs|shared)")
    list(APPEND model_folders "${folder}")
    list(APPEND models_in_${folder} ${source})
  endif()
endforeach()
if(NOT model_sources)
  return()
endif()
list(REMOVE_DUPLICATES model_folders)
foreach(folder IN LISTS model_folders)
  list(APPEND model_commands COMMAND model-gen --out ${generated_models}/${folder} ${models_in_${folder}})
endforeach()
add_custom_command(
  OUTPUT ${generated_models}/.generated
  ${model_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated_models}/.generated
  DEPENDS model-gen ${model_sources}
  COMMENT "Generating models"
  VERBATIM)
add_custom_target(models ALL DEPENDS ${generated_models}/.generated)
# The executable's test scenes show the generated models.
if(TARGET ironpact)
  add_dependencies(ironpact models)
endif()
