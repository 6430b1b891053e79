#pragma once

#include "engine/reflect/Reflect.h"

namespace Engine {

// The agent a navigation surface is built for (one record per agent type) and the voxel resolution.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step walked up
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float voxelSize = 0.1667f;   // horizontal cell size, metres
    float minRegionArea = 2.0f;  // smaller islands are dropped, square metres
};
IRONPACT_REFLECT(NavMeshBuildSettings, agentTypeID, agentRadius, agentHeight, agentClimb, agentSlope,
                 voxelSize, minRegionArea)

}  // namespace Engine
