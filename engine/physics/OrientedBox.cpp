/*
 * Answers point and overlap questions for a rotated box by projecting offsets from its center onto
 * its three axes, which turns each question into comparisons with half lengths. The projections
 * are true distances only while the axes are unit length and orthogonal, and nothing here
 * normalizes them.
 */
#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float Slack = 1e-5f;
}

glm::vec3 OrientedBox::ClosestPoint(glm::vec3 point) const {
    glm::vec3 d = point - center;
    glm::vec3 out = center;
    for (int i = 0; i < 3; ++i) {
        // With half 2 on this axis a projection of 5 clamps to 2 and one of -1 stays, so a point
        // inside comes back unchanged up to rounding.
        float t = glm::clamp(glm::dot(d, axis[i]), -half[i], half[i]);
        out += axis[i] * t;
    }
    return out;
}

bool OrientedBox::Contains(glm::vec3 point) const {
    glm::vec3 d = point - center;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(d, axis[i])) > half[i] + Slack) return false;
    return true;
}

bool OrientedBox::Intersects(const OrientedBox& b) const {
    // Rotation of b's axes in this box's frame, with a small slack so near-parallel edges stay robust.
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axis[i], b.axis[j]);
            ar[i][j] = std::abs(r[i][j]) + Slack;
        }
    glm::vec3 d = b.center - center;
    float t[3] = {glm::dot(d, axis[0]), glm::dot(d, axis[1]), glm::dot(d, axis[2])};

    // Face axes of this box: b reaches along axis i by its half lengths weighted with the absolute
    // cosines in ar. One axis with a gap proves the boxes apart, hence the early returns.
    for (int i = 0; i < 3; ++i) {
        float rb = b.half[0] * ar[i][0] + b.half[1] * ar[i][1] + b.half[2] * ar[i][2];
        if (std::abs(t[i]) > half[i] + rb + Slack) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = half[0] * ar[0][j] + half[1] * ar[1][j] + half[2] * ar[2][j];
        float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(proj) > ra + b.half[j] + Slack) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Candidate axis i of this box crossed with axis j of b. It is perpendicular to both,
            // so each reach has only two terms.
            float ra = half[i1] * ar[i2][j] + half[i2] * ar[i1][j];
            float rb = b.half[j1] * ar[i][j2] + b.half[j2] * ar[i][j1];
            float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(proj) > ra + rb + Slack) return false;
        }
    }
    return true;
}

glm::vec3 OrientedBox::HalfExtentsAabb() const {
    glm::vec3 out{0};
    // Half (1, 1, 1) turned 45 degrees about z gives about (1.41, 1.41, 1).
    for (int i = 0; i < 3; ++i) out += glm::abs(axis[i]) * half[i];
    return out;
}

}  // namespace engine
