/*
 * Builds a GLSL program from two source strings: both stages are compiled, linked and then
 * released, and a failure at any of these steps deletes the GL objects made so far before
 * throwing. The calls need a current GL context.
 */
#include "engine/render/GLProgram.h"

#include <stdexcept>
#include <vector>

#include "engine/util/Format.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The buffer has at least one zeroed byte, so an empty log still comes back as a terminated
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object and must be read before the deletion.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(Format("{0} shader does not compile: {1}",
                                        stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment", log));
    }
    return shader;
}

}  // namespace

GLProgram::GLProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the first shader
        // has to be freed here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked by this and go away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error(Format("Shader program does not link: {0}", log));
    }
}

GLProgram::~GLProgram() {
    glDeleteProgram(program_);
}

}  // namespace Engine
