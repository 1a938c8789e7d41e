#pragma once

// The scripted opening: its timeline (one step per Opening pass) and its draw.
void openingUpdate();
void openingDraw();
