/*
 * Stores every named value as a pair; a single number is a pair whose second part is zero.
 */
#include "engine/render/material.h"

namespace engine {

Vec2 Material::GetVector(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? Vec2{} : found->second;
}

void Material::SetVector(std::string_view name, Vec2 value) {
    values.insert_or_assign(std::string{name}, value);
}

}  // namespace engine
