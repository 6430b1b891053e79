/*
 * Returns GLSL text for two vertex layouts: instanced meshes, and world-space geometry whose
 * vertices need no model matrix. Each vertex source pairs with the fragment source of the same
 * prefix through matching v_ names. Fragment variants come from one body, with #define lines
 * switching blocks on.
 */
#include "engine/render/BuiltinShaders.h"

namespace Engine {

// The mat4 i_model fills locations 4 to 7, one per column, so the next attribute sits at 8. For
// normals, an x scale of 2 multiplies x by 2 after the division by 4, a net 1/2 as the
// inverse-transpose needs. The result is not unit length; the lit fragment normalises it.
std::string BuiltinShaders::MeshVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 i_model;
layout(location = 8) in vec4 i_baseColor;
layout(location = 9) in vec4 i_emission;
layout(location = 10) in vec4 i_params;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_emission;
out float v_mask;
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
    // Inverse-transpose of rotation x scale without a matrix inverse: divide by the squared axis scales.
    mat3 linear = mat3(i_model);
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    v_normal = linear * (a_normal / max(scale2, vec3(1e-8)));
    v_uv = a_uv;
    v_color = a_color * i_baseColor;
    v_emission = i_emission.rgb;
    v_mask = i_params.x;
}
)";
}

std::string BuiltinShaders::MeshFragment(bool lit, bool masked) {
    // GLSL wants #version before everything else, so the defines are appended after it.
    std::string source = "#version 330 core\n";
    source += lit ? "#define LIT 1\n" : "";
    source += masked ? "#define MASKED 1\n" : "";
    // Back faces flip the normal, so both sides are lit. Emission is added after the light and
    // stays unshaded. The light arrays hold four entries, so u_lightCount must not exceed 4.
    source += R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_emission;
in float v_mask;
uniform sampler2D u_texture;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirection[4];
uniform vec3 u_lightColor[4];
out vec4 o_color;
void main() {
#ifdef MASKED
    if (v_uv.y > v_mask) discard;
#endif
    vec4 base = texture(u_texture, v_uv) * v_color;
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 light = u_ambient;
    for (int i = 0; i < u_lightCount; ++i) {
        light += max(dot(normal, -u_lightDirection[i]), 0.0) * u_lightColor[i];
    }
    rgb *= light;
#endif
    o_color = vec4(rgb + v_emission, base.a);
}
)";
    return source;
}

std::string BuiltinShaders::GeometryVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";
}

// A kind other than DotsPattern or Grayscale sets no define and gives the plain textured shader.
std::string BuiltinShaders::GeometryFragment(ShaderKind kind) {
    std::string source = "#version 330 core\n";
    source += kind == ShaderKind::DotsPattern ? "#define DOTS 1\n" : "";
    source += kind == ShaderKind::Grayscale ? "#define GRAYSCALE 1\n" : "";
    // A dot is solid to 0.22 of a cell and gone at 0.28: with u_dotsSize 20, that is 4.4 and 5.6
    // pixels. Grayscale runs after the vertex tint and keeps alpha.
    source += R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_baseColor;
uniform vec4 u_dotsColor;
uniform vec2 u_dotsOffset;
uniform float u_dotsSize;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_uv);
#ifdef DOTS
    // Screen-space cells, so the dots keep their size on any rect; the offset scrolls them.
    vec2 cell = fract(gl_FragCoord.xy / u_dotsSize + u_dotsOffset) - 0.5;
    float dotShare = 1.0 - smoothstep(0.22, 0.28, length(cell));
    texel *= mix(u_baseColor, u_dotsColor, dotShare);
#endif
    o_color = texel * v_color;
#ifdef GRAYSCALE
    o_color.rgb = vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";
    return source;
}

}  // namespace Engine
