#pragma once
// The Bullet objects behind one PhysicsWorld. Internal to engine/physics.
#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace Engine::Physics {

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Detail::OverlapFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

} // namespace Engine::Physics
