#include "engine/app/SceneDigest.h"

#include <cstring>

#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

class Fnv1a {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
    void Add(float value) {
        // +0 and -0 hash alike.
        const float normalised = value == 0.0f ? 0.0f : value;
        Add(&normalised, sizeof normalised);
    }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t SceneDigest::Compute() {
    Fnv1a hash;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        hash.Add(scene->name());
        for (GameObject* object : scene->GetAllGameObjects()) {
            const Transform& transform = *object->transform();
            hash.Add(object->name());
            const unsigned char active = object->activeSelf() ? 1 : 0;
            hash.Add(&active, 1);
            hash.Add(transform.localPosition());
            const Quaternion& rotation = transform.localRotation();
            hash.Add(rotation.w);
            hash.Add(rotation.x);
            hash.Add(rotation.y);
            hash.Add(rotation.z);
            hash.Add(transform.localScale());
        }
    }
    return hash.value();
}

std::string SceneDigest::ToHex(std::uint64_t digest) {
    static const char* digits = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = digits[digest & 0xF];
        digest >>= 4;
    }
    return text;
}

}  // namespace Engine
