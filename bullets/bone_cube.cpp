/*
 * Spins eight corner points in three dimensions, flattens them and lays twelve separately created
 * bone instances along the lines between them. The bones are held by instance id and looked up
 * again each step, so one that has gone is skipped. Order matters: the maker fills in the fields
 * after creation, the timer then makes the bones from those fields, and the step handler places
 * nothing until that has happened.
 */
#include "bullets/bone_cube.h"

#include <cmath>
#include <numbers>

#include "bullets/battle_bullet_bone.h"
#include "bullets/bone_makers.h"
#include "bullets/bullet_maker.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr int kMakeEdges = 1;
constexpr double kParked = 900;  // where the edge bones wait until their first placing

// Corners lie at plus or minus 1, so a scale is half an edge: scalex 50 gives edges 100 long. In
// an index, 4 marks negative x, 2 negative y and 1 negative z; kEdges relies on this order.
constexpr std::array<CubePoint, 8> kCorners{{
    {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1},
}};
// Each pair differs in one coordinate. For example 1 (1, 1, -1) and 5 (-1, 1, -1) differ in x
// alone.
constexpr std::array<std::array<int, 2>, 12> kEdges{{
    {0, 1}, {0, 2}, {0, 4}, {1, 3}, {1, 5}, {2, 3}, {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 7}, {6, 7},
}};

}  // namespace

CubePoint project_cube_point(const CubePoint& model, const CubeTurn& t) {
  const double x = model.x * t.scalex, y = model.y * t.scaley, z = model.z * t.scalez;
  const double rx = t.anglex * kDegToRad, ry = t.angley * kDegToRad, rz = t.anglez * kDegToRad;
  // With scales of 50 and anglex 90, corner (1, 1, 1) becomes y1 = -50, z1 = 50. The turns do not
  // commute, so changing their order changes the pose.
  const double y1 = y * std::cos(rx) - z * std::sin(rx), z1 = y * std::sin(rx) + z * std::cos(rx);
  const double z2 = z1 * std::cos(ry) - x * std::sin(ry), x2 = z1 * std::sin(ry) + x * std::cos(ry);
  const double x3 = x2 * std::cos(rz) - y1 * std::sin(rz), y3 = x2 * std::sin(rz) + y1 * std::cos(rz);
  // The turn about Z leaves depth alone, so z2 is final; edge_bone_between needs it to measure the
  // edge's slant.
  return {x3, y3, z2};
}

// An edge seen end-on, or nearly, is shortened by its depth; the length may come out negative.
EdgeBone edge_bone_between(const CubePoint& a, const CubePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // An edge 100 long and flat to the view gives 100 - 30 - 100 / 5 = 50. Seen end-on, it gives 0 -
  // 30 - 100 / 7, about -44.3. The divisor is at least 5, so it cannot reach zero.
  const double flat = std::hypot(dx, dy), solid = std::hypot(dx, dy, b.z - a.z);
  // Screen y grows downward while angles run counterclockwise, hence -dy. Ends that project to one
  // point have no direction and take angle 0.
  const double angle = dx == 0 && dy == 0 ? 0 : std::atan2(-dy, dx) / kDegToRad;
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, flat - 30 - solid / (std::abs(a.z - b.z) / 50 + 5), angle};
}

void obj_bone_cube::on_create() {
  battle_bullet::on_create();
  depth = -800;
  obj = game_of(*this).classes().id_of<battle_bullet_bone>();
  spr_body = runtime().sprites().find("spr_bone_body");
  spr_end = runtime().sprites().find("spr_bone_end");
  // Waiting a frame lets Battle_MakeBoneCube replace obj and the sprites before make_edges reads
  // them.
  timer[kMakeEdges] = 1;
}

void obj_bone_cube::on_timer(int n) {
  if (n == kMakeEdges) make_edges();
}

void obj_bone_cube::make_edges() {
  Game& game = game_of(*this);
  for (std::size_t k = 0; k < kEdges.size(); ++k) {
    // Length 0 and the parked position are placeholders that on_step overwrites. If obj is no bone
    // class, each call returns null and the cube turns without bones.
    rt::Instance* bone = Battle_MakeBone(game, kParked, kParked, 0, 0, 0, 0, 1, 0, 0, false, -1,
                                         static_cast<rt::ClassId>(obj), static_cast<rt::SpriteId>(spr_body),
                                         static_cast<rt::SpriteId>(spr_end));
    edges_[k] = {kEdges[k][0], kEdges[k][1], bone ? bone->id() : rt::kNoone};
  }
  made_ = true;
  project();
}

void obj_bone_cube::project() {
  const CubeTurn turn{anglex, angley, anglez, scalex, scaley, scalez};
  for (std::size_t i = 0; i < kCorners.size(); ++i) projected_[i] = project_cube_point(kCorners[i], turn);
}

// In the step, so the bones lie on their edges before their own outline tests of the frame.
void obj_bone_cube::on_step() {
  anglex += angxs;
  angley += angys;
  anglez += angzs;
  // The angles advance even before the bones exist, so the first placing already includes those
  // turns.
  if (!made_) return;
  project();
  Game& game = game_of(*this);
  for (const Edge& e : edges_) {
    rt::Instance* bone = game.find(e.bone);
    if (!bone) continue;
    const EdgeBone placed = edge_bone_between(projected_[e.a], projected_[e.b]);
    // The projection is centred on the origin; adding the cube's own position makes the bones
    // follow it when it moves.
    bone->x = x + placed.x;
    bone->y = y + placed.y;
    bone->set_field("length", placed.length);
    bone->set_field("angle", placed.angle);
  }
}

// User event 1 alone reaches the base class; other numbers are dropped here.
void obj_bone_cube::on_user(int n) {
  if (n == 1) battle_bullet::on_user(n);
}

void obj_bone_cube::on_destroy() {
  Game& game = game_of(*this);
  for (const Edge& e : edges_)
    if (rt::Instance* bone = game.find(e.bone)) game.destroy(*bone);
}

rt::FieldRef obj_bone_cube::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"anglex", &anglex},
                                            {"angley", &angley},
                                            {"anglez", &anglez},
                                            {"angxs", &angxs},
                                            {"angys", &angys},
                                            {"angzs", &angzs},
                                            {"scalex", &scalex},
                                            {"scaley", &scaley},
                                            {"scalez", &scalez},
                                            {"obj", &obj},
                                            {"spr_body", &spr_body},
                                            {"spr_end", &spr_end}});
  // The monostate alternative means the name is not one of the cube's own, so the base class gets
  // to look it up.
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

obj_bone_cube* Battle_MakeBoneCube(Game& game, double _x, double _y, double angle_x, double angle_y, double angle_z,
                                   double rotate_x, double rotate_y, double rotate_z, double scale_x, double scale_y,
                                   double scale_z, rt::ClassId obj, rt::SpriteId spr_body, rt::SpriteId spr_end) {
  obj_bone_cube* cube = make_bullet_of<obj_bone_cube>(game, rt::kNoone, _x, _y);
  if (!cube) return nullptr;
  cube->anglex = angle_x, cube->angley = angle_y, cube->anglez = angle_z;
  cube->angxs = rotate_x, cube->angys = rotate_y, cube->angzs = rotate_z;
  cube->scalex = scale_x, cube->scaley = scale_y, cube->scalez = scale_z;
  // Values left at their defaults keep what on_create chose: the plain bone class and the two
  // named sprites.
  if (obj != rt::kNoone) cube->obj = obj;
  if (spr_body >= 0) cube->spr_body = spr_body;
  if (spr_end >= 0) cube->spr_end = spr_end;
  return cube;
}

void register_bone_cube(Game& game) { game.classes().add<obj_bone_cube, battle_bullet>("obj_bone_cube"); }

}  // namespace hw
