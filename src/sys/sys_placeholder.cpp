// Replaced as the stand-in layer grows.
namespace sys {}
