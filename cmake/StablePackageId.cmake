# SPDX-License-Identifier: MIT
# The packer names each pack with a random id; a name derived from the pack's bytes serves the
# same purpose (telling packs apart) and keeps two builds of the same pictures identical.
# Expects FOLDER, holding graph.js and graph.data.
file(SHA256 "${FOLDER}/graph.data" digest)
string(UUID id NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${digest}" TYPE SHA1)
file(READ "${FOLDER}/graph.js" script)
string(REGEX REPLACE "\"package_uuid\": \"[-0-9a-f]+\"" "\"package_uuid\": \"${id}\"" stable
  "${script}")
if(stable STREQUAL script)
  message(FATAL_ERROR "no package id in ${FOLDER}/graph.js")
endif()
file(WRITE "${FOLDER}/graph.js" "${stable}")
