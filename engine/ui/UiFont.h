#pragma once
// Engine::UI::UseUiFont — makes the game's UI face (DejaVu Sans Bold with the
// CJK fallback) the shared font of every label and the UI layer. Bold reads
// better on a phone held in bright light; one face keeps every label of a
// screen in one atlas. Call at start-up, before the first label lays out.
//
// ReleaseUiTextures frees the UI's own GL textures (the picture atlas); call
// it while the GL context still lives, before the window closes.
//
// Main thread only.
namespace Engine::UI {

void UseUiFont();
void ReleaseUiTextures();

} // namespace Engine::UI
