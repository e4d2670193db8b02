#pragma once
// A turning wireframe cube whose twelve edges are bones. One frame after it is made (timer 1) it
// makes an edge bone for each edge; from then on, every step, it turns by its speeds, projects its
// corners orthographically and lays each bone along its edge, shortened by depth, before the
// bones test the soul. The cube itself draws and hurts nothing; its bones go with it.
#include <array>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

struct CubePoint {
  double x = 0, y = 0, z = 0;
};

struct CubeTurn {
  double anglex = 0, angley = 0, anglez = 0;  // degrees
  double scalex = 0, scaley = 0, scalez = 0;
};

// A model corner scaled, turned about X, then Y, then Z; the view looks along Z.
CubePoint project_cube_point(const CubePoint& model, const CubeTurn& turn);

struct EdgeBone {
  double x, y, length, angle;
};
// Where the bone of the edge between two projected corners lies, relative to the cube's centre.
EdgeBone edge_bone_between(const CubePoint& a, const CubePoint& b);

class obj_bone_cube : public battle_bullet {
 public:
  double anglex = 0, angley = 0, anglez = 0;
  double angxs = 0, angys = 0, angzs = 0;
  double scalex = 0, scaley = 0, scalez = 0;
  double obj = rt::kNoone;  // the edge bones' class
  double spr_body = -1, spr_end = -1;

  struct Edge {
    int a, b;
    rt::InstanceId bone = rt::kNoone;
  };

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override {}
  void on_destroy() override;

  const std::array<CubePoint, 8>& projected() const { return projected_; }
  const std::array<Edge, 12>& edges() const { return edges_; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void make_edges();
  void project();
  bool made_ = false;
  std::array<CubePoint, 8> projected_{};
  std::array<Edge, 12> edges_{};
};

obj_bone_cube* Battle_MakeBoneCube(Game& game, double _x, double _y, double angle_x, double angle_y, double angle_z,
                                   double rotate_x, double rotate_y, double rotate_z, double scale_x, double scale_y,
                                   double scale_z, rt::ClassId obj = rt::kNoone, rt::SpriteId spr_body = -1,
                                   rt::SpriteId spr_end = -1);

void register_bone_cube(Game& game);

}  // namespace hw
