// What a drawing emits, caught in OpenGL feedback mode over a view 2000 units wide, centred on the origin
// at one unit a pixel; the current context draws.
#pragma once
#include <GL/gl.h>
#include <functional>
#include <vector>

inline std::vector<GLfloat> Feedback(const std::function<void()>& draw, std::size_t capacity = 1 << 22) {
    std::vector<GLfloat> buffer(capacity);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glViewport(0, 0, 2000, 2000);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1000, 1000, -1000, 1000, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw();
    const GLint size = glRenderMode(GL_RENDER);
    buffer.resize(size > 0 ? std::size_t(size) : 0);
    return buffer;
}
