#pragma once

#include <SDL.h>

#include "ui/DynamicLibrary.h"

namespace ui {

// The formatter would stagger a list macro's lines ever further to the right.
// clang-format off
#define UI_SDL2_FUNCTIONS(X)                                                                       \
    X(SDL_Init) X(SDL_Quit) X(SDL_GetError) X(SDL_SetHint) X(SDL_CreateWindow)                     \
    X(SDL_DestroyWindow) X(SDL_GetWindowID) X(SDL_ShowWindow) X(SDL_HideWindow)                    \
    X(SDL_RaiseWindow) X(SDL_SetWindowTitle) X(SDL_GetWindowSize) X(SDL_SetWindowMinimumSize)      \
    X(SDL_CreateRenderer) X(SDL_DestroyRenderer) X(SDL_GetRendererOutputSize)                      \
    X(SDL_CreateTexture) X(SDL_DestroyTexture) X(SDL_UpdateTexture) X(SDL_RenderClear)             \
    X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_WaitEvent) X(SDL_WaitEventTimeout)                \
    X(SDL_PollEvent) X(SDL_PushEvent) X(SDL_RegisterEvents) X(SDL_StartTextInput)                  \
    X(SDL_StopTextInput) X(SDL_GetClipboardText) X(SDL_SetClipboardText) X(SDL_free)               \
    X(SDL_GetModState) X(SDL_CreateSystemCursor) X(SDL_SetCursor) X(SDL_FreeCursor)                \
    X(SDL_CaptureMouse)
// clang-format on

// SDL2's functions, typed from its headers, looked up in the library opened at start-up.
struct Sdl2Library {
#define UI_DECLARE(name) decltype(&::name) name = nullptr;
    UI_SDL2_FUNCTIONS(UI_DECLARE)
#undef UI_DECLARE

    DynamicLibrary library;

    // Opens SDL2 and binds every function; false when the library or a function is missing.
    bool load();
    void unload();
    bool loaded() const { return library.isOpen(); }
};

// The process's one table.
Sdl2Library& sdl();

}  // namespace ui
