/*
 * Passes the backend's calls on to the stage and the application. Pointer positions go through the
 * viewport that resize sets, while activation and key notices reach the Application inside
 * stage_.run. start builds the root and hands it to the stage, so it has to run before root() is
 * used.
 */
#include "hub/game.h"

#include "hub/application.h"
#include "hub/root.h"
#include "hub/save_record.h"

namespace varnholt {

Game::Game(Platform platform)
    : platform_(platform),
      application_(std::make_unique<Application>()),
      saveStore_(std::make_unique<SaveStore>(platform_.storage, platform_.device)) {}

Game::~Game() {
  // The tree goes before the objects its clips refer to.
  stage_.setRoot(nullptr);
  // The stage and this pointer share the root, so both have to let go before the tree can be
  // destroyed.
  root_.reset();
}

void Game::start() {
  platform_.device.setFrameRate(kFramesPerSecond);
  clock_.setRate(kFramesPerSecond);
  stage_.run([this] {
    // The root is given references to the platform, application and save store, which therefore
    // have to outlive it.
    root_ = stage_.make<Root>(platform_, *application_, *saveStore_);
    stage_.setRoot(root_);
  });
}

void Game::frame() { stage_.tick(); }

void Game::resize(double pixelWidth, double pixelHeight) {
  viewport_ = stage::Viewport::fit(pixelWidth, pixelHeight);
}

bool Game::draw(Canvas& canvas, bool force) { return stage_.render(canvas, force); }

void Game::pointerDown(Point device) { stage_.press(viewport_.toStage(device)); }
void Game::pointerMove(Point device) { stage_.move(viewport_.toStage(device)); }
void Game::pointerUp(Point device) { stage_.release(viewport_.toStage(device)); }
void Game::pointerCancel() { stage_.cancelPress(); }

void Game::activated() {
  stage_.run([this] { application_->activate(); });
}
void Game::deactivated() {
  stage_.run([this] { application_->deactivate(); });
}
void Game::focusLost() { stage_.focusLost(); }
void Game::key(Key key) {
  stage_.run([this, key] { application_->keyDown(key); });
}

}  // namespace varnholt
