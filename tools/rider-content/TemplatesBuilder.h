#pragma once
// The rider model templates (JSON under assets/Prefabs/), written from the
// same outfit list the models come from so slots and files always agree:
//   Prefabs/Bird.json          the animated bird with its outfit slots
//                              (the rider template includes it as its visual child);
//   Prefabs/RiderRagdoll.json  the crash rag-doll: the same mesh and slots
//                              on a RagdollBody, with PlayerRagdoll on its root.
#include <string>

namespace RiderContent {

std::string BuildBirdTemplate();
std::string BuildRagdollTemplate();

} // namespace RiderContent
