/// Idle copies of one template, so that lists need not build their cells anew each time they are filled.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLObjectPool : public Component {
public:
    /// Also the name of every copy.
    std::string templateName;
    int bufferSize = 10;

    void Start() override { Fill(); }

    /// An active copy, still under the pool's container.
    Object& GetObject();
    /// Takes a copy back. An object with another name than the template's is left where it is.
    void PoolObject(Object& object);

private:
    void Fill();
    void AddCopies(int count);

    std::vector<Ref<Object>> objectPool;
    Ref<Object> objectPoolContainer;
};

}  // namespace quillory
