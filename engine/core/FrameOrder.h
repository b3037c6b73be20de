#pragma once
// The order of one World::Frame(dt), and the lifecycle rules around it.
// This header is documentation only; World.h has the code.
//
// FRAME
//  0. Clock: frame count + 1; delta = min(dt, MaxDelta) × time scale.
//  1. Physics phase, 0..6 steps (Time.h: a step is due while
//     FixedNow + 0.02 <= Now). For each step, with Now()/Delta() reading the
//     physics clock and the step length:
//       a. pending Start calls;
//       b. FixedUpdate of every active, enabled component that has one;
//       c. ISystem::OnPhysicsSimulate(0.02) of every system;
//       d. ISystem::OnPhysicsContacts() (contact and trigger callbacks);
//       e. routines waiting on WaitPhysicsStep.
//     Then the physics clock drops time the step cap left unsimulated.
//  2. ISystem::OnInput (input and pointer events).
//  3. MainThread() queue drained (work posted from other threads, and the
//     game's MonoHelper::StartCoroutineOnMainThread; an action that throws is
//     logged and the rest waits for the next frame).
//  4. Pending Start calls, then Update of every active, enabled component.
//  5. Routines waiting on WaitFrame, WaitSeconds, WaitUntil and WaitAsync,
//     in the order they began to wait. These waits never end in the frame in
//     which they began: a one-frame wait started anywhere in frame N resumes
//     here in frame N+1, and conditions are first checked in frame N+1.
//  6. ISystem::OnAnimate(delta) (state-behaviour callbacks).
//  7. Pending Start calls, then LateUpdate.
//  8. ISystem::OnAfterUpdates, then ISystem::OnRender.
//  9. Routines waiting on WaitEndOfFrame.
// 10. Deferred destroys: everything Destroy()ed this frame, and delayed
//     destroys whose time (scaled game clock) has come.
// 11. Scene loads asked for with LoadSceneAsync (SceneManager.h), then
//     their operations are marked done. The old scene's objects die as one
//     batch: every OnDisable, then every OnDestroy, then the memory. What
//     the change Destroy()ed (survivors its teardown closed, objects the new
//     scene's Awake threw away) is destroyed right after, as in step 10.
// 12. ISystem::OnFrameEnd.
//
// ORDER AMONG SYSTEMS
// In every phase the systems' hooks run by ISystem::Order() (System.h),
// lowest first; systems of one rank run in the order they were added.
// World::AddSystem keeps the list in that order (tested in System_test), so
// the order below holds however the game shell builds its systems:
//   Input     (100)  OnInput delivers this frame's events; everything that
//                    reads actions in OnInput (the physics debug view's F3)
//                    comes after it.
//   Physics   (200)  simulates and reports contacts in phase 1; collects the
//                    debug lines in OnAfterUpdates, which the debug view
//                    copies in the same phase, so physics must come first.
//   Animation (300)  poses after the frame's updates and routines.
//   Game      (400)  game-side systems and bridges between engine systems
//                    (the physics debug view); the default rank.
//   Render    (500)  faces billboards in OnAfterUpdates and draws in
//                    OnRender, after everything that moves objects or adds
//                    lines.
// A system added while a frame runs joins at the end for that frame (a hook
// loop in progress must not skip or repeat anyone) and takes its rank when
// the frame ends.
//
// ORDER AMONG COMPONENTS
// Update, FixedUpdate and LateUpdate run in enabling order: a component joins
// the end of each list when it becomes active and enabled, and leaves when it
// stops being so (re-enabling puts it at the end again). Objects of a scene
// are enabled in hierarchy pre-order, their components in attachment order.
// Start calls run in the same order. We chose enabling order because it is
// stable, costs nothing to keep, and matches the order of creation that
// scene files and spawning code already express.
//
// CHANGES WHILE THE LOOP ITERATES
// - A pass (all Updates, all LateUpdates, all FixedUpdates of one step) calls
//   only the components that were members when it began. A component enabled
//   during a pass takes part from the next pass on; its Start runs before that
//   pass (so a component enabled during Update gets Start and LateUpdate in the
//   same frame, and Update in the next).
// - A component disabled, deactivated or destroyed-now during a pass is not
//   called again in that pass, even if it had not been reached yet.
// - Destroy() is deferred to step 10: until then the target lives and keeps
//   getting calls (a coin destroyed in a trigger callback still sees the other
//   contacts of that step). Afterwards handles to it read absent.
//
// LIFECYCLE OF A COMPONENT
//   constructor -> Awake (first time its object is active) -> OnEnable (when
//   enabled) -> Start (before its first FixedUpdate/Update/LateUpdate) ->
//   updates ... -> OnDisable (when disabled or deactivated) -> OnDestroy
//   (if Awake ran). Awake and OnEnable run at once inside AddComponent,
//   SetActive(true), SetEnabled(true) and Instantiate; inside a scene load they
//   run after the whole scene has been built. Deactivating an object also stops
//   every routine hosted on its components; disabling a component does not.
//   Exceptions thrown by a hook are logged and the loop goes on.
//
// ROUTINE RESUME POINTS
//   WaitPhysicsStep: 1e, after the next step's contacts (a wait begun in a
//   FixedUpdate resumes after that same step's simulation). WaitEndOfFrame:
//   9, in the same frame when begun before it. A routine that waits again
//   while being resumed is resumed again at the next such point, never twice
//   in one.
