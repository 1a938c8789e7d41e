// The generated models through another program's X-file importer.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include "../models_data/model_files.h"
#include "models/model_summary.h"

using namespace models_data;

TEST(ModelsInAnotherImporter, OpenWithTheSameMeshesAndAnimations) {
  for (const auto& stem : stems()) {
    SCOPED_TRACE(stem);
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile((dataDir() / "x" / (stem + ".x")).string(), 0);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    sys::RecordingDevice device;
    LoadedModel ours = loadModel(stem, device);
    ModelSummary s = summarize(*ours.model);
    unsigned faces = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) faces += scene->mMeshes[m]->mNumFaces;
    EXPECT_EQ(faces, s.faces);
    // The importer splits a mesh of several materials into one mesh per material.
    EXPECT_EQ(scene->mNumMeshes, s.materials);
    // One animation, a channel for every frame, when the model moves; none when it is still.
    if (ours.model->hasAnimation) {
      ASSERT_EQ(scene->mNumAnimations, 1u);
      EXPECT_EQ(scene->mAnimations[0]->mNumChannels, s.frames);
    } else {
      EXPECT_EQ(scene->mNumAnimations, 0u);
    }
    // Every material names its texture.
    for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
      aiString path;
      EXPECT_EQ(scene->mMaterials[m]->GetTexture(aiTextureType_DIFFUSE, 0, &path), aiReturn_SUCCESS);
      EXPECT_EQ(std::string(path.C_Str()).rfind("x/", 0), 0u) << path.C_Str();
    }
  }
}
