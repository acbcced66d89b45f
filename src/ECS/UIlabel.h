#pragma once

// Gives an entity one line of text, rendered once per change into a texture the label owns.

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

#include "Game.h"
#include "AssetManager.h"
#include "ECS/ECS.h"

class UILabel : public Component {
private:
    SDL_Rect position{};
    std::string labelText;
    std::string labelFont;
    SDL_Color textColour;
    SDL_Texture* labelTexture = nullptr;

public:
    UILabel(int xpos, int ypos, std::string text, std::string font, SDL_Color& colour)
        : labelText(std::move(text)), labelFont(std::move(font)), textColour(colour) {
        position.x = xpos;
        position.y = ypos;
        SetLabelText(labelText, labelFont);
    }

    ~UILabel() override {
        // Textures that outlive the renderer went with it in Game::clean.
        if (labelTexture != nullptr && Game::renderer != nullptr) SDL_DestroyTexture(labelTexture);
    }

    // Renders `text` anew and replaces the old texture at once, so a label set every frame keeps
    // exactly one texture. A text that does not render leaves no texture and keeps the last size.
    void SetLabelText(const std::string& text, const std::string& font) {
        TTF_Font* ttf = Game::assets->GetFont(font);
        SDL_Surface* surf = (ttf != nullptr && !text.empty())
                                ? TTF_RenderText_Blended(ttf, text.c_str(), textColour)
                                : nullptr;
        SDL_Texture* tex = (surf != nullptr && Game::renderer != nullptr)
                               ? SDL_CreateTextureFromSurface(Game::renderer, surf)
                               : nullptr;
        SDL_FreeSurface(surf);
        if (labelTexture != nullptr && Game::renderer != nullptr) SDL_DestroyTexture(labelTexture);
        labelTexture = tex;
        if (labelTexture != nullptr)
            SDL_QueryTexture(labelTexture, nullptr, nullptr, &position.w, &position.h);
    }

    void draw() override {
        if (labelTexture != nullptr) SDL_RenderCopy(Game::renderer, labelTexture, nullptr, &position);
    }

    const SDL_Rect& rect() const { return position; }
    bool hasTexture() const { return labelTexture != nullptr; }
};
