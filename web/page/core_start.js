// The core, started from the module that start.js has begun compiling while
// the page was parsed; emscripten's own fetch where there is none.
import createZelkor from './zelkor.js';

export function startCore() {
  const compiling = window.ZelkorStart && window.ZelkorStart.core;
  if (!compiling) return createZelkor();
  return compiling.then((compiled) => new Promise((resolve, reject) => {
    createZelkor({
      instantiateWasm(imports, instantiated) {
        WebAssembly.instantiate(compiled, imports)
          .then((instance) => instantiated(instance, compiled), reject);
        return {};
      },
    }).then(resolve, reject);
  }));
}
