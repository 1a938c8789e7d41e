#pragma once

// The scripted opening: its timeline (one step per Opening pass) and its draw.
void openingUpdate();
// One opening frame: beginFrame, the scene, endFrame.
void openingDraw();
// The opening's scene alone, inside a frame.
void drawOpeningScene();
