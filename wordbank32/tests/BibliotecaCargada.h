// Test fixture for the entry points as the program reaches them: the built
// libwordbank32.so loaded by its path for each test and looked up by name.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace parlino::test {

class BibliotecaCargada : public ::testing::Test {
 protected:
  void SetUp() override {
    biblioteca_ = dlopen(WORDBANK32_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(biblioteca_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (biblioteca_ != nullptr) dlclose(biblioteca_);
  }

  template <typename F>
  F* Entrada(const char* nombre) {
    void* simbolo = dlsym(biblioteca_, nombre);
    EXPECT_NE(simbolo, nullptr) << nombre << " is not exported";
    return reinterpret_cast<F*>(simbolo);
  }

  void* biblioteca_ = nullptr;
};

}  // namespace parlino::test
