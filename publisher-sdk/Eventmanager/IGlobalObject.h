#pragma once
// IGlobalObject: a process-wide plain object that GlobalObjectManager keeps (see GlobalObject<T>).

namespace VeySDK {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    // Forgets the object as its class's instance.
    virtual void Release() = 0;
};

}  // namespace VeySDK
